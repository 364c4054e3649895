{
 "name": "SelectHeadImageUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BlurButton",
   "position": [
    -413,
    -197,
    0
   ],
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080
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
   "name": "ImageScrollView",
   "children": [
    {
     "name": "Grid",
     "children": [
      {
       "name": "ImageButton1",
       "position": [
        -302,
        -38,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -265,
          15,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton2",
       "position": [
        -228,
        68,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -191,
          121,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton3",
       "position": [
        -154,
        174,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -117,
          227,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton4",
       "position": [
        -80,
        -220,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -43,
          -167,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton5",
       "position": [
        -6,
        -114,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          31,
          -61,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton6",
       "position": [
        68,
        -8,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          105,
          45,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton7",
       "position": [
        142,
        98,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          179,
          151,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton8",
       "position": [
        216,
        204,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          253,
          -243,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton9",
       "position": [
        290,
        -190,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          327,
          -137,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton10",
       "position": [
        364,
        -84,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          401,
          -31,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton11",
       "position": [
        438,
        22,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -425,
          75,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton12",
       "position": [
        -388,
        128,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -351,
          181,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton13",
       "position": [
        -314,
        234,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -277,
          -213,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton14",
       "position": [
        -240,
        -160,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -203,
          -107,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton15",
       "position": [
        -166,
        -54,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -129,
          -1,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "ImageButton16",
       "position": [
        -92,
        52,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 80,
         "height": 60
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
         "name": "MarkSprite",
         "position": [
          -55,
          105,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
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
   "name": "YesButton",
   "position": [
    -18,
    158,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 80,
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
   "name": "NoButton",
   "position": [
    19,
    211,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 80,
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
}