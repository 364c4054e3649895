{
 "name": "PopupAttrUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center",
   "isBlurMainCamera": true
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080,
       "depth": -1
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -700,
    0,
    0
   ],
   "components": [
    {
     "type": "UIGrid",
     "arrangement": "Vertical",
     "sorting": "None",
     "cellWidth": 90,
     "cellHeight": 50,
     "maxPerLine": 9
    }
   ],
   "children": [
    {
     "name": "AttrButton1",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton2",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton3",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton4",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton5",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton6",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton7",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton8",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton9",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton10",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton11",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton12",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton13",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton14",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton15",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton16",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton17",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    },
    {
     "name": "AttrButton18",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      },
      {
       "name": "SelectSprite",
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 88,
         "height": 48
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RightContainer",
   "position": [
    100,
    0,
    0
   ],
   "children": [
    {
     "name": "AttrSprite",
     "position": [
      0,
      380,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "atlas": "FightAttrAtlas",
       "width": 80,
       "height": 40
      }
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 80,
         "height": 40
        }
       ]
      }
     ]
    },
    {
     "name": "LContainer",
     "position": [
      -250,
      0,
      0
     ],
     "children": [
      {
       "name": "Grid2X",
       "position": [
        0,
        200,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "None",
         "cellWidth": 90,
         "cellHeight": 50,
         "maxPerLine": 4,
         "hideInactive": true
        }
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite3",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite4",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite5",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite6",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite7",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite8",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite9",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite10",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite11",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "GridHalfX",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "None",
         "cellWidth": 90,
         "cellHeight": 50,
         "maxPerLine": 4,
         "hideInactive": true
        }
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite3",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite4",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite5",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite6",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite7",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite8",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite9",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite10",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite11",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "Grid0X",
       "position": [
        0,
        -200,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "None",
         "cellWidth": 90,
         "cellHeight": 50,
         "maxPerLine": 4,
         "hideInactive": true
        }
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite3",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite4",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite5",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite6",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite7",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite8",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite9",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite10",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite11",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "RContainer",
     "position": [
      250,
      0,
      0
     ],
     "children": [
      {
       "name": "Grid2X",
       "position": [
        0,
        200,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "None",
         "cellWidth": 90,
         "cellHeight": 50,
         "maxPerLine": 4,
         "hideInactive": true
        }
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite3",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite4",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite5",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite6",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite7",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite8",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite9",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite10",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite11",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "GridHalfX",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "None",
         "cellWidth": 90,
         "cellHeight": 50,
         "maxPerLine": 4,
         "hideInactive": true
        }
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite3",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite4",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite5",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite6",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite7",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite8",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite9",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite10",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite11",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "Grid0X",
       "position": [
        0,
        -200,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Horizontal",
         "sorting": "None",
         "cellWidth": 90,
         "cellHeight": 50,
         "maxPerLine": 4,
         "hideInactive": true
        }
       ],
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite3",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite4",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite5",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite6",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite7",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite8",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite9",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite10",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite11",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "FightAttrAtlas",
           "width": 80,
           "height": 40
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 40
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
