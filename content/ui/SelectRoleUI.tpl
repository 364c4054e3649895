{
 "name": "SelectRoleUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Bottom"
  }
 ],
 "children": [
  {
   "name": "SexContainer",
   "components": [],
   "children": [
    {
     "name": "LeftButton",
     "position": [
      -300,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 160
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
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 170,
         "height": 170
        }
       ]
      }
     ]
    },
    {
     "name": "RightButton",
     "position": [
      300,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 160,
       "height": 160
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
       "name": "SelectedSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 170,
         "height": 170
        }
       ]
      }
     ]
    },
    {
     "name": "NextButton",
     "position": [
      0,
      -300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 60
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
   "name": "AvatarContainer",
   "active": false,
   "components": [],
   "children": [
    {
     "name": "TabContainer",
     "position": [
      -560,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          120,
          420
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellWidth": 100,
           "cellHeight": 60
          }
         ],
         "children": [
          {
           "name": "Tab1Button",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 50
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
             "name": "SelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            },
            {
             "name": "NoSelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "Tab2Button",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 50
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
             "name": "SelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            },
            {
             "name": "NoSelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "Tab3Button",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 50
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
             "name": "SelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            },
            {
             "name": "NoSelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "Tab4Button",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 50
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
             "name": "SelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            },
            {
             "name": "NoSelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "Tab5Button",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 50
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
             "name": "SelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            },
            {
             "name": "NoSelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "Tab6Button",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 50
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
             "name": "SelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            },
            {
             "name": "NoSelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            }
           ]
          },
          {
           "name": "Tab7Button",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 50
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
             "name": "SelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
              }
             ]
            },
            {
             "name": "NoSelectedSprite",
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 50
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
    },
    {
     "name": "ResetButton",
     "position": [
      300,
      -300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "ConfirmButton",
     "position": [
      480,
      -300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 140,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "StylishContainer",
     "position": [
      400,
      40,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "ScrollView",
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          420,
          480
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Horizontal",
           "cellWidth": 130,
           "cellHeight": 130,
           "maxPerLine": 3,
           "sorting": "Alphabetic"
          }
         ]
        },
        {
         "name": "StylishButton",
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 120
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
           "name": "StylishSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 100,
             "height": 100
            }
           ]
          },
          {
           "name": "CheckSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 36,
             "height": 36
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
  },
  {
   "name": "NameContainer",
   "active": false,
   "components": [],
   "children": [
    {
     "name": "NameInput",
     "position": [
      0,
      -200,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 360,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIInput",
       "label": "Label",
       "defaultText": ""
      }
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 340,
         "height": 50
        }
       ]
      }
     ]
    },
    {
     "name": "DiceButton",
     "position": [
      220,
      -200,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ]
    },
    {
     "name": "StartButton",
     "position": [
      0,
      -300,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 200,
       "height": 60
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
   "name": "BackButton",
   "position": [
    -880,
    480,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 80,
     "height": 80
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "VideoTexture",
   "components": [
    {
     "type": "UITexture",
     "width": 1920,
     "height": 1080
    },
    {
     "type": "VideoPlayer",
     "clip": "video/intro",
     "length": 24,
     "playOnAwake": true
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
     "name": "SkipButton",
     "position": [
      860,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 50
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
  }
 ]
}
